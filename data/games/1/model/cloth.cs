//X7A

// Written by tools/game/make_table_game.py.
Root
{
	Graphics
	{
		Material = "cloth"
		{
			Diffuse = 0.12 0.33 0.32 1.0
			Specular = 0.0 0.0 0.0 1.0
			Technique = "Opaque"
			{
				Shader = "Lit"
			}
		}
	}

	Core
	{
		Mesh = "cloth"
		{
			Vertices = Float3[]
			{
				-40.000 -40.000 -0.600
				40.000 -40.000 -0.600
				40.000 40.000 -0.600
				-40.000 40.000 -0.600
			}
			Normals = Float3[]
			{
				0.000 0.000 1.000
				0.000 0.000 1.000
				0.000 0.000 1.000
				0.000 0.000 1.000
			}
			TexCoords 0 = Float2[]
			{
				0.000 1.000
				1.000 1.000
				1.000 0.000
				0.000 0.000
			}
			Triangles = UShort[]
			{
				0
				1
				2
				0
				2
				3
			}
		}
	}

	Template
	{
		Limb = "cloth"
		{
			Mesh = "cloth"
			Material = "cloth"
		}
	}
}
